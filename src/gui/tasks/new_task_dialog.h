#pragma once

#include <QDialog>

namespace denovka {

// Creating a task.
class Tvytvor final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvytvor)

public:
    explicit Tvytvor(QWidget *parent);
};

} // namespace denovka
