#pragma once

#include <QLabel>

// A label that is a link: the mouse or the keyboard (Tab to it, then Enter or Space) presses it,
// and a screen reader finds a link with an action. A press and its release are told apart, so
// that the link can look pressed; a single click, or a key, activates it once, and so does a
// double click. It shows a focus frame while it has the focus.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // Activates the link as a click does, with its press and release.
    void click();

signals:
    void pressed();
    void released();
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    bool m_activatesOnRelease = false;
};
