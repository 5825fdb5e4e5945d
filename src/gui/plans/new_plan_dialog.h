#pragma once

#include <QDialog>

namespace denovka {

// Creating a plan.
class Tnovy_plan final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnovy_plan)

public:
    explicit Tnovy_plan(QWidget *parent);
};

} // namespace denovka
