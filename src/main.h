#pragma once

#include <QMainWindow>

#include <memory>

class LineList;

namespace Ui {
class TFormMain;
}

// The main window: the acronyms of the data file in a grid, and a status bar that reports on the
// data file.
class TFormMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TFormMain(QWidget *parent = nullptr);
    ~TFormMain() override;

private:
    void FormCreate();
    void LoadDataFile(LineList &list, const QString &path);
    void FillGrid(LineList &list);

    std::unique_ptr<Ui::TFormMain> ui;
};
