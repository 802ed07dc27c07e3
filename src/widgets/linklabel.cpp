#include "widgets/linklabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

// What a screen reader finds: a link named by its text, whose one action activates it.
class LinkLabelAccessible : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name || kind == QAccessible::Value)
            return static_cast<LinkLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLabel *>(widget())->click();
    }
};

static QAccessibleInterface *accessibleLinkLabel(const QString &className, QObject *object)
{
    if (className == QLatin1String("LinkLabel") && object->isWidgetType())
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

// Room around the text for the focus frame.
static constexpr int FocusFrameMargin = 2;

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(accessibleLinkLabel), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setMargin(FocusFrameMargin);
}

void LinkLabel::click()
{
    emit pressed();
    emit released();
    emit activated();
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

// A press, or the second press of a double click, presses the link; the release that ends a single
// click activates it, so a double click activates it once.
void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_activatesOnRelease = true;
    emit pressed();
    QLabel::mousePressEvent(event);
}

// Not passed on: the base class would take the second press for a first one.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *)
{
    m_activatesOnRelease = false;
    emit pressed();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool activates = m_activatesOnRelease && event->button() == Qt::LeftButton
                           && rect().contains(event->position().toPoint());
    m_activatesOnRelease = false;
    emit released();
    if (activates)
        emit activated();
    QLabel::mouseReleaseEvent(event);
}

static bool activatesLink(const QKeyEvent &key)
{
    return !key.isAutoRepeat() && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
           && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter
               || key.key() == Qt::Key_Space);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    if (!activatesLink(*event))
        return QLabel::keyPressEvent(event);
    m_activatesOnRelease = true;
    emit pressed();
}

void LinkLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (!activatesLink(*event) || !m_activatesOnRelease)
        return QLabel::keyReleaseEvent(event);
    m_activatesOnRelease = false;
    emit released();
    emit activated();
}
