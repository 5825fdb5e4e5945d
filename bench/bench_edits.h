#pragma once

#include "bench/data_set.h"
#include "support/fakes/fake_services.h"

#include <QTemporaryDir>

#include <memory>

namespace denovka {
class ApplicationWindows;
}

namespace denovka::bench {

// One edit with the data set loaded and the window shown, as the user makes it: a record added
// from its dialog (from OK to the list, the panels and the file done and the window repainted),
// one deleted from its tab, and an anniversary rewritten by the calendar's pass with the
// calendar window open on its month.
class EditBenchmarks final
{
    Q_DISABLE_COPY_MOVE(EditBenchmarks)

public:
    EditBenchmarks();
    ~EditBenchmarks();

private:
    QTemporaryDir m_directory;
    test::FakeServices m_fakes;
    std::unique_ptr<ApplicationWindows> m_windows;
};

} // namespace denovka::bench
