/*
 * Builds two sunken labels owned by the bar, then reads and writes their text and tooltips by
 * index; a panel number other than 0 or 1 makes at() throw.
 */
#include "widgets/statusbar.h"

#include <QLabel>

static constexpr int FirstPanelWidth = 220;

StatusBar::StatusBar(QWidget *parent) : QStatusBar(parent)
{
    for (QLabel *&panel : m_panels) {
        panel = new QLabel(this);
        // Without this, QLabel would guess the format, and text that looks like HTML would be
        // shown as rich text.
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    m_panels[0]->setFixedWidth(FirstPanelWidth);
    addWidget(m_panels[0]);
    addWidget(m_panels[1], 1);
}

QString StatusBar::panelText(int panel) const
{
    return m_panels.at(size_t(panel))->text();
}

void StatusBar::setPanelText(int panel, const QString &text)
{
    m_panels.at(size_t(panel))->setText(text);
}

QString StatusBar::panelDetail(int panel) const
{
    return m_panels.at(size_t(panel))->toolTip();
}

void StatusBar::setPanelDetail(int panel, const QString &detail)
{
    QLabel *label = m_panels.at(size_t(panel));
    label->setToolTip(detail);
    label->setAccessibleDescription(detail);
}
