#pragma once

#include <QDialog>

namespace denovka {

// The information window of one task.
class Thint_upom final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_upom)

public:
    explicit Thint_upom(QWidget *parent);
};

} // namespace denovka
