#include "forms/about.h"

#include "forms/icons.h"
#include "ui_about.h"
#include "widgets/contrast.h"
#include "widgets/fonts.h"
#include "widgets/placement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScrollBar>
#include <QUrl>

static constexpr int HelpTextHeight = 175;

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFormAbout)
{
    registerIcons();
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    ui->lblVersie->setText(tr("Version %1").arg(QStringLiteral(GLOSK_VERSION)));
    ui->LblURL->setText(QStringLiteral(GLOSK_WEBSITE_URL));
    connect(ui->LblURL, &LinkLabel::pressed, this, &TFormAbout::LblURLMouseDown);
    connect(ui->LblURL, &LinkLabel::released, this, &TFormAbout::LblURLMouseUp);
    connect(ui->LblURL, &LinkLabel::activated, this, &TFormAbout::LblURLClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    setUpLooks();
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::setUpLooks()
{
    QFont dialogFont = designFont(QStringLiteral("Arial"));
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    ui->Panel1->setFont(designFont(QStringLiteral("Arial"), 8));
    QFont buttonFont = designFont(QStringLiteral("MS Sans Serif"), 8);
    buttonFont.setBold(true);
    ui->btnOK->setFont(buttonFont);

    const QSize iconSize = ui->ProgramIcon->size();
    ui->ProgramIcon->setPixmap(
            QIcon(QStringLiteral(":/icons/glosk.svg")).pixmap(iconSize, devicePixelRatio()));
    setUpColours();
    for (QLabel *label : std::initializer_list<QLabel *>{
                 ui->lblProduct, ui->lblVersie, ui->lblComments, ui->LblURL, ui->lblCopyright})
        label->adjustSize();
}

// The design's blue link, red while pressed, and grey copyright, each made lighter or darker as
// far as it must to read on the dialog's colour. On a light dialog the blue and the red stay as
// they are.
void TFormAbout::setUpColours()
{
    const QColor background = palette().color(QPalette::Window);
    m_linkColour = readableOn(Qt::blue, background);
    m_pressedLinkColour = isDark(background) ? readableOn(Qt::red, background) : QColor(Qt::red);
    QPalette copyright = ui->lblCopyright->palette();
    copyright.setColor(QPalette::WindowText, readableOn(Qt::gray, background));
    ui->lblCopyright->setPalette(copyright);
    setLinkColour(m_linkColour);
}

void TFormAbout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        setUpColours();
}

void TFormAbout::ShowInfo()
{
    setWindowTitle(tr("Info"));
    setAccessibleDescription(QString());
    ui->Memo1->hide();
    setCoveredLabelsShown(true);
    showModally();
}

// The help text covers the description and the notice; the icon, the name, the version, the
// link and the copyright stay in view. A screen reader reads the help text whole as the dialog
// opens, as its description, and line by line in the text box.
void TFormAbout::ShowHelp()
{
    setWindowTitle(tr("Help"));
    setAccessibleDescription(ui->Memo1->spokenText());
    ui->Memo1->move(ui->Memo1->x(), ui->lblComments->y() - 4);
    ui->Memo1->show();
    setCoveredLabelsShown(false);
    ui->Memo1->resize(ui->Memo1->width(), HelpTextHeight);
    ui->Memo1->moveCursor(QTextCursor::Start);
    ui->Memo1->verticalScrollBar()->setValue(0);
    showModally();
}

// The labels under the help text are hidden while it covers them, so that a screen reader, which
// reads a dialog's labels as it opens, does not read them.
void TFormAbout::setCoveredLabelsShown(bool shown)
{
    ui->lblComments->setVisible(shown);
    ui->lblComments2->setVisible(shown);
}

void TFormAbout::showModally()
{
    centreOnScreen(this);
    ui->btnOK->setFocus();
    exec();
}

// Asks the desktop to open the link's own text in the user's browser; only a web address is
// handed on. A desktop that has nothing to open it with says so, and the user is told.
void TFormAbout::LblURLClick()
{
    const QUrl address(ui->LblURL->text(), QUrl::StrictMode);
    const bool web = address.scheme() == u"http" || address.scheme() == u"https";
    if (address.isValid() && web && !QDesktopServices::openUrl(address))
        tellTheWebsiteCannotBeOpened();
}

// The address can be selected and copied from the box.
void TFormAbout::tellTheWebsiteCannotBeOpened()
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    tr("This desktop has no web browser to open the website with. "
                       "Its address is:\n\n%1")
                            .arg(ui->LblURL->text()),
                    QMessageBox::Ok, this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void TFormAbout::LblURLMouseDown()
{
    setLinkColour(m_pressedLinkColour);
}

void TFormAbout::LblURLMouseUp()
{
    setLinkColour(m_linkColour);
}

void TFormAbout::setLinkColour(const QColor &colour)
{
    QPalette palette = ui->LblURL->palette();
    palette.setColor(QPalette::WindowText, colour);
    ui->LblURL->setPalette(palette);
}
