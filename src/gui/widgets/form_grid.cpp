/*
 * Lays out a record dialog as a two-column grid filled from the top down, with one running row
 * number that each adding call moves on, so the order of calls is the order on screen. Captions
 * are collected as rows are added, because two later steps need them together: addButtons gives
 * them access keys as one set, and widenToShow measures the widest.
 */
#include "gui/widgets/form_grid.h"

#include "core/text/access_keys.h"
#include "gui/widgets/windows1250_input.h"
#include "gui/widgets/windows_font.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace denovka {

namespace {

constexpr int buttonWidth = 80;

} // namespace

// The grid becomes the dialog's own layout, which makes the dialog the parent of the widgets added
// without one. Spare width goes to the second column.
FormGrid::FormGrid(QDialog &dialog, const QString &heading, const QString &headingObject)
    : m_grid(new QGridLayout(&dialog))
{
    m_grid->setContentsMargins(14, 10, 14, 12);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(7);
    m_grid->setColumnStretch(1, 1);

    auto *title = new QLabel(heading);
    title->setObjectName(headingObject);
    title->setFont(timesFont(13, true));
    addWide(title);
}

FormGrid::FormGrid(QDialog &dialog, const RecordFormTexts &texts, int nameWidth)
    : FormGrid(dialog, texts.heading, QStringLiteral("heading"))
{
    m_nameAndText.name =
        addRow<QLineEdit>(texts.nameCaption, QStringLiteral("nameCaption"), texts.nameObject, nameWidth).control;
    restrictToWindows1250(m_nameAndText.name);
    m_nameAndText.name->setMaxLength(texts.nameLength);
    m_nameAndText.text = addRow<QLineEdit>(texts.textCaption, QStringLiteral("textCaption"), texts.textObject).control;
    restrictToWindows1250(m_nameAndText.text);
    m_nameAndText.text->setMaxLength(texts.textLength);
}

// addRow has already put the control in the current row; the row number moves on only here, so
// caption and control share it.
QLabel *FormGrid::addCaption(const QString &text, const QString &name, QWidget *control)
{
    auto *caption = new QLabel(text);
    caption->setObjectName(name);
    caption->setBuddy(control);
    m_grid->addWidget(caption, m_row++, 0);
    m_captions.append(caption);
    return caption;
}

void FormGrid::addWide(QWidget *widget)
{
    m_grid->addWidget(widget, m_row++, 0, 1, 2);
}

void FormGrid::addStretch()
{
    m_grid->setRowStretch(m_row++, 1);
}

void FormGrid::addGap(int height)
{
    m_grid->setRowMinimumHeight(m_row++, height);
}

// Call this after the last addRow: a caption added later would get no access key.
FormButtons FormGrid::addButtons(const QString &okObject, const QString &closeObject)
{
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    FormButtons result{new QPushButton(QStringLiteral("OK")), new QPushButton(QStringLiteral("Zavřít"))};
    result.ok->setObjectName(okObject);
    result.ok->setDefault(true);
    result.close->setObjectName(closeObject);
    // Otherwise the button would become the default while it has the focus, and Enter would press
    // it instead of OK.
    result.close->setAutoDefault(false);
    for (QPushButton *button : {result.ok, result.close}) {
        button->setFixedWidth(buttonWidth);
        buttons->addWidget(button);
    }
    m_grid->addLayout(buttons, m_row++, 0, 1, 2);

    QStringList texts;
    texts.reserve(m_captions.size());
    for (const QLabel *caption : std::as_const(m_captions)) {
        texts.append(caption->text());
    }
    const QStringList keyed = withAccessKeys(texts);
    for (int i = 0; i < m_captions.size(); ++i) {
        m_captions[i]->setText(keyed[i]);
    }
    return result;
}

void FormGrid::widenToShow(QLineEdit *field, int letters, int dialogWidth) const
{
    int widestCaption = 0;
    for (const QLabel *caption : std::as_const(m_captions)) {
        widestCaption = std::max(widestCaption, caption->sizeHint().width());
    }
    const QMargins margins = m_grid->contentsMargins();
    const int room = dialogWidth - margins.left() - margins.right() - m_grid->horizontalSpacing() - widestCaption;
    const QMargins text = field->textMargins();
    // The frame, the few pixels a line field keeps between it and the text on either side, and the
    // cursor after the last letter.
    const int frame = 2 * (field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) + 2) + 2;
    const int needed =
        field->fontMetrics().horizontalAdvance(QString(letters, QLatin1Char('W'))) + text.left() + text.right() + frame;
    // In a dialog 400 wide with side margins of 14, spacing 10 and a widest caption of 90, the
    // room is 272, so a field needing 300 gets 272. The field's own minimum wins over a smaller
    // room, which also keeps the upper bound from falling below the lower one, as std::clamp
    // requires.
    field->setFixedWidth(std::clamp(needed, field->minimumWidth(), std::max(field->minimumWidth(), room)));
}

} // namespace denovka
