#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

// A status bar of two text panels: panel 0 has a fixed width, panel 1 takes the rest.
class StatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusBar(QWidget *parent = nullptr);

    QString panelText(int panel) const;
    void setPanelText(int panel, const QString &text);
    // What the mouse resting on the panel shows, and a screen reader reads as its description.
    QString panelDetail(int panel) const;
    void setPanelDetail(int panel, const QString &detail);

private:
    std::array<QLabel *, 2> m_panels;
};
