/*
 * Replaces the open and save dialogs with answers set beforehand, each of which stays in force for
 * later calls until replaced, and logs both kinds of ask in one list, in call order.
 */
#pragma once

#include "platform/file_picker.h"

#include <QStringList>

namespace denovka::test {

// Answers the open-file dialog with a prepared path (empty: cancelled) and records the asks.
class FakeFilePicker final : public FilePicker
{
public:
    QString openFile(const QString &caption, const QString &directory, const QString &filter) override
    {
        m_asked.append(caption + u'|' + directory + u'|' + filter);
        return m_answer;
    }

    SaveChoice saveFile(const QString &caption, const QString &suggestedPath, const QString &filter,
                        const QString &option) override
    {
        // A save ask is logged with a fourth field, the option, where an open ask has three.
        m_asked.append(caption + u'|' + suggestedPath + u'|' + filter + u'|' + option);
        return m_saveAnswer;
    }

    void answer(const QString &path) { m_answer = path; }
    void answerSave(const SaveChoice &choice) { m_saveAnswer = choice; }
    const QStringList &asked() const { return m_asked; }

private:
    QString m_answer;
    SaveChoice m_saveAnswer;
    QStringList m_asked;
};

} // namespace denovka::test
