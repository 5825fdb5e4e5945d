#pragma once

#include <QDialog>

namespace denovka {

// Creating and removing the start-with-the-system entry.
class Tautorun_hod final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tautorun_hod)

public:
    explicit Tautorun_hod(QWidget *parent);
};

} // namespace denovka
