/*
 * Gives Qt a factory that makes the accessible interfaces for two of the program's widget classes,
 * chosen by class name. A text block's name is asked of the widget at each query, so no copy of it
 * is kept here.
 */
#include "widgets/accessibleroles.h"

#include "widgets/textblock.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Static text whose name is its text, as a label's is.
class TextBlockAccessible : public QAccessibleWidget
{
public:
    explicit TextBlockAccessible(TextBlock *block)
        : QAccessibleWidget(block, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const TextBlock *>(widget())->spokenText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *ownAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    if (className == QLatin1String("TextBlock"))
        return new TextBlockAccessible(static_cast<TextBlock *>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void useOwnAccessibleRoles()
{
    // The initialiser of a static runs once in the process, so the factory is installed a single
    // time however many widgets call this.
    static const bool installed = [] {
        QAccessible::installFactory(ownAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
