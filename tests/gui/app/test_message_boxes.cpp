/*
 * Opens a real message box through the prompter and checks that HTML-like text appears literally,
 * with the tags visible.
 */
#include "platform/message_box_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace denovka;

class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void markupInATextIsShownAsTyped();
};

void TestMessageBoxes::markupInATextIsShownAsTyped()
{
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Queued before ask(), which blocks until the box is closed. The callback runs inside that
    // wait, reads the open box and ends it with Yes, the answer ask() must return.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        format = box->textFormat();
        shown = box->text();
        box->done(QMessageBox::Yes);
    });
    MessageBoxPrompter prompter;
    const QString question = QStringLiteral("Opravdu chcete vymazat aktuální záznam?\nNázev úkolu :<b>Tučně</b>");
    QCOMPARE(prompter.ask(Prompt{question, QStringLiteral("Denovka"), QMessageBox::Information,
                                 QMessageBox::Yes | QMessageBox::No}),
             QMessageBox::Yes);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, question);
}

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
