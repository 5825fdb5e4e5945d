#pragma once

#include <QDialog>

namespace denovka {

// Editing of the current task.
class Tuprav final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tuprav)

public:
    explicit Tuprav(QWidget *parent);
};

} // namespace denovka
