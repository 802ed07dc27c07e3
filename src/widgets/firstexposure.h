#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

// Emits once when a widget's window is first exposed: shown on the screen, whether or not anything
// of it has been painted yet.
class FirstExposure : public QObject
{
    Q_OBJECT

public:
    // Watches the widget from the moment it shows with its window.
    explicit FirstExposure(QWidget &widget);

signals:
    void exposed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchTheWindow();
    void emitExposed();

    QWidget &m_widget;
    QPointer<QWindow> m_window;
    bool m_told = false;
};
