#include "core/app/data_files.h"
#include "core/app/report_texts.h"
#include "core/records/record_file_loads.h"
#include "gui/app/application_windows.h"
#include "gui/app/hint_pause.h"
#include "gui/app/program_icon.h"
#include "gui/widgets/windows_font.h"
#include "platform/calendar_export_command.h"
#include "platform/closing_signals.h"
#include "platform/desktop_shell.h"
#include "platform/dialog_colour_picker.h"
#include "platform/dialog_file_picker.h"
#include "platform/loaded_sound.h"
#include "platform/locale_formats.h"
#include "platform/message_box_prompter.h"
#include "platform/single_instance.h"
#include "platform/sync_command.h"
#include "platform/system_autorun.h"
#include "platform/system_clock.h"
#include "platform/system_notifier.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace denovka;

namespace {

// The standard buttons of message boxes speak Czech ("&Ano", "&Ne", "Zrušit").
void loadCzechButtonTexts(QApplication &app, QTranslator &translator)
{
    if (translator.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(&translator);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // For scripts: the records as iCalendar, with no window and no display needed.
    if (argc == 3 && qstrcmp(argv[1], "--export-ics") == 0) {
        QCoreApplication app(argc, argv);
        QTextStream errors(stderr);
        return exportCalendarCommand(QCoreApplication::applicationFilePath(), QString::fromLocal8Bit(argv[2]), errors);
    }
    // For scripts and timers outside the program: one sync with the stored set-up, no window.
    if ((argc == 2 || argc == 3) && qstrcmp(argv[1], "--sync") == 0 &&
        (argc == 2 || qstrcmp(argv[2], "--password-stdin") == 0)) {
        QCoreApplication app(argc, argv);
        QTextStream input(stdin);
        QTextStream output(stdout);
        QTextStream errors(stderr);
        return syncCommand(QCoreApplication::applicationFilePath(), argc == 3 ? &input : nullptr, output, errors);
    }
    // The FFmpeg backend crashes on machines without a sound device; GStreamer plays anyway.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) {
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Denovka"));
    QApplication::setDesktopFileName(QStringLiteral("denovka"));

    // The lock lies beside the data files, so that no two copies use them, whatever their environment;
    // the socket goes where the user's runtime directory or, without one, the data directory takes it.
    const DataFiles dataFiles = DataFiles::forExecutable(QCoreApplication::applicationFilePath());
    SingleInstance instance(QStringLiteral("DenovkaBrenk"), dataFiles.withExtension(QStringLiteral(".lock")),
                            {SingleInstance::runtimeDirectory(), dataFiles.dataDirectory});
    switch (instance.acquire()) {
    case SingleInstance::Acquisition::Acquired:
        break;
    case SingleInstance::Acquisition::HeldByAnotherCopy:
        // A running copy that does not answer still must not leave this start unnoticed.
        if (!instance.notifyRunningCopy()) {
            MessageBoxPrompter().ask(Prompt{secondStartText(), secondStartCaption(), QMessageBox::Information});
        }
        return 0;
    case SingleInstance::Acquisition::Failed:
        // Two copies would overwrite each other's files: better not to start than to risk it.
        MessageBoxPrompter().ask(Prompt{instance.failureText(), QStringLiteral("Denovka"), QMessageBox::Critical});
        return 1;
    }

    // The record files are read on other cores from here on, the lock being held, while the fonts
    // are found and the windows built.
    SystemClock clock;
    const SystemFormats formats = systemFormatsFromLocale(QLocale::system());
    RecordFileLoads recordLoads(dataFiles, formats, clock.now());

    HintPause hintPause;
    app.installEventFilter(&hintPause);
    QTranslator translator;
    loadCzechButtonTexts(app, translator);
    QApplication::setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8));

    // Date pickers and spin boxes speak the language the formats come from (Czech on a C system).
    QLocale::setDefault(QLocale(formats.collationLocale));
    MessageBoxPrompter prompter;
    DialogFilePicker filePicker;
    SoundModule sound;
    LoadedMediaPlayer mediaPlayer(sound);
    LoadedBeeper beeper(sound);
    DesktopShell shell;
    DialogColourPicker colourPicker;
    const std::unique_ptr<Autorun> autorun = makeSystemAutorun();
    const std::unique_ptr<Notifier> notifier = makeSystemNotifier();
    Services services{clock,  formats, prompter,     filePicker, mediaPlayer,
                      beeper, shell,   colourPicker, *autorun,   *notifier};

    ApplicationWindows windows(services, QCoreApplication::applicationFilePath(), &recordLoads);
    TForm1 &mainWindow = windows.mainWindow();
    prompter.setParentWindow(&mainWindow);
    QObject::connect(&instance, &SingleInstance::secondStartRequested, &mainWindow, &TForm1::answerSecondStart);
    ClosingSignals closingSignals;
    QObject::connect(&closingSignals, &ClosingSignals::closeRequested, &mainWindow, &TForm1::endOfSession);

    setProgramIconAfterFirstPaint(mainWindow);
    if (!mainWindow.showAtStart()) {
        return 1;
    }
    return QApplication::exec();
}
