#pragma once

#include <QDialog>

namespace denovka {

// The information window of one plan.
class Thint_plan final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_plan)

public:
    explicit Thint_plan(QWidget *parent);
};

} // namespace denovka
