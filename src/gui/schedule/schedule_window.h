#pragma once

#include <QDialog>

namespace denovka {

// The four-day schedule of tasks.
class Trozvrh final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Trozvrh)

public:
    explicit Trozvrh(QWidget *parent);
};

} // namespace denovka
