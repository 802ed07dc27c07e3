#pragma once

#include <QPushButton>

// A push button that draws its icon a fixed margin from its left edge, and its text centred in the
// space to the right of the icon.
class GlyphButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
