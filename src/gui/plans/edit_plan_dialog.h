#pragma once

#include <QDialog>

namespace denovka {

// Editing of the current plan.
class Tplan_uprav final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tplan_uprav)

public:
    explicit Tplan_uprav(QWidget *parent);
};

} // namespace denovka
