#include "forms/about.h"

#include "forms/icons.h"
#include "ui_about.h"
#include "widgets/fonts.h"
#include "widgets/placement.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

static constexpr int HelpTextHeight = 175;

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFormAbout)
{
    registerIcons();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->LblURL->setText(QStringLiteral(GLOSK_WEBSITE_URL));
    ui->LblURL->installEventFilter(this);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    setUpLooks();
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::setUpLooks()
{
    QFont dialogFont = familyOrSystemFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    ui->Panel1->setFont(familyOrSystemFont(QStringLiteral("Arial"), 8));
    QFont buttonFont = familyOrSystemFont(QStringLiteral("MS Sans Serif"), 8);
    buttonFont.setBold(true);
    ui->btnOK->setFont(buttonFont);

    const QSize iconSize = ui->ProgramIcon->size();
    ui->ProgramIcon->setPixmap(
            QIcon(QStringLiteral(":/icons/glosk.svg")).pixmap(iconSize, devicePixelRatio()));
    QPalette grey = ui->lblCopyright->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    ui->lblCopyright->setPalette(grey);
    setLinkColour(Qt::blue);
    for (QLabel *label :
         {ui->lblProduct, ui->lblVersie, ui->lblComments, ui->LblURL, ui->lblCopyright})
        label->adjustSize();
}

void TFormAbout::ShowInfo()
{
    setWindowTitle(QStringLiteral("Info"));
    ui->Memo1->hide();
    showModally();
}

// The help text covers the description and the notice; the icon, the name, the version, the
// link and the copyright stay in view.
void TFormAbout::ShowHelp()
{
    setWindowTitle(QStringLiteral("Help"));
    ui->Memo1->move(ui->Memo1->x(), ui->lblComments->y() - 4);
    ui->Memo1->show();
    ui->Memo1->resize(ui->Memo1->width(), HelpTextHeight);
    showModally();
}

void TFormAbout::showModally()
{
    centreOnScreen(this);
    ui->btnOK->setFocus();
    exec();
}

bool TFormAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->LblURL) {
        if (event->type() == QEvent::MouseButtonPress) {
            LblURLMouseDown();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && ui->LblURL->rect().contains(mouse->position().toPoint()))
                LblURLClick();
            LblURLMouseUp();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Asks the desktop to open the link's own text in the user's browser; only a web address is
// handed on, and what the desktop answers is not reported.
void TFormAbout::LblURLClick()
{
    const QUrl address(ui->LblURL->text(), QUrl::StrictMode);
    const bool web = address.scheme() == u"http" || address.scheme() == u"https";
    if (address.isValid() && web)
        QDesktopServices::openUrl(address);
}

void TFormAbout::LblURLMouseDown()
{
    setLinkColour(Qt::red);
}

void TFormAbout::LblURLMouseUp()
{
    setLinkColour(Qt::blue);
}

void TFormAbout::setLinkColour(const QColor &colour)
{
    QPalette palette = ui->LblURL->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui->LblURL->setPalette(palette);
}
