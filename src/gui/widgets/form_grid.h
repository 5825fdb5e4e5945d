#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QList>
#include <QString>

class QDialog;
class QLineEdit;
class QPushButton;

namespace denovka {

// The OK and Zavřít buttons at the bottom right of a form.
struct FormButtons
{
    QPushButton *ok = nullptr;
    QPushButton *close = nullptr;
};

// What the New and the Edit dialog of one kind of record word or name differently in the rows
// every record form starts with, and in its buttons.
struct RecordFormTexts
{
    QString heading;
    QString nameCaption;
    QString nameObject;
    int nameLength = 0;
    QString textCaption;
    QString textObject;
    int textLength = 0;
    QString okObject;
    QString closeObject;
};

// The two line fields every record form starts with.
struct NameAndText
{
    QLineEdit *name = nullptr;
    QLineEdit *text = nullptr;
};

// The layout of a record dialog: a heading over both columns, rows of a caption and its control,
// rows across both columns, and the two buttons at the bottom. It is the one place where a caption
// is made for a control: the caption names the control as its buddy, so a screen reader reads the
// control by it and the caption's access key moves the focus there.
class FormGrid final
{
    Q_DISABLE_COPY_MOVE(FormGrid)

public:
    template<typename Control>
    struct Row
    {
        QLabel *caption = nullptr;
        Control *control = nullptr;
    };

    FormGrid(QDialog &dialog, const QString &heading, const QString &headingObject);
    // A record form: its heading, then the name and the text row, both fields typed in Windows-1250
    // and cut at their lengths.
    FormGrid(QDialog &dialog, const RecordFormTexts &texts, int nameWidth);

    // A caption in the first column for a new control in the second; `width` 0 lets the control
    // take the whole column.
    template<typename Control>
    Row<Control> addRow(const QString &caption, const QString &captionObject, const QString &controlObject,
                        int width = 0)
    {
        auto *control = new Control;
        control->setObjectName(controlObject);
        if (width > 0) {
            control->setFixedWidth(width);
            m_grid->addWidget(control, m_row, 1, Qt::AlignLeft);
        } else {
            m_grid->addWidget(control, m_row, 1);
        }
        return {addCaption(caption, captionObject, control), control};
    }

    // The name and the text row of a record form.
    const NameAndText &nameAndText() const { return m_nameAndText; }
    // A widget across both columns.
    void addWide(QWidget *widget);
    // What is left of the dialog's fixed height goes here.
    void addStretch();
    void addGap(int height);
    // The buttons end the form. The captions then take their access keys, no two alike; the
    // visible text is the same but for the underlined letter.
    FormButtons addButtons(const QString &okObject, const QString &closeObject);
    FormButtons addButtons(const RecordFormTexts &texts) { return addButtons(texts.okObject, texts.closeObject); }

    // A line field of the second column widened, as far as a dialog this wide leaves room beside
    // the widest caption, to show `letters` of the widest letter whole; never narrowed.
    void widenToShow(QLineEdit *field, int letters, int dialogWidth) const;

private:
    QLabel *addCaption(const QString &text, const QString &name, QWidget *control);

    QGridLayout *m_grid = nullptr;
    int m_row = 0;
    QList<QLabel *> m_captions;
    NameAndText m_nameAndText;
};

} // namespace denovka
