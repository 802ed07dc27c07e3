/*
 * Paints the button in layers, from the bevel through the icon and the text to the focus frame on
 * top.
 */
#include "widgets/glyphbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

static constexpr int GlyphMargin = 2;

void GlyphButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the bevel: CE_PushButton would also draw the icon and text where the style wants them.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect glyph(QPoint(GlyphMargin, (height() - iconSize().height()) / 2), iconSize());
    painter.drawPixmap(glyph, icon().pixmap(iconSize(), devicePixelRatio(),
                                            isEnabled() ? QIcon::Normal : QIcon::Disabled));
    // A 16-pixel-wide icon covers x 2 to 17, so the text is centred in what starts at 18.
    const QRect textSpace = rect().adjusted(glyph.right() + 1, 0, 0, 0);
    painter.drawItemText(textSpace, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                         text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
