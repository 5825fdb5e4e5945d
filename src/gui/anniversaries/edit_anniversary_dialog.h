#pragma once

#include <QDialog>

namespace denovka {

// Editing of the current anniversary.
class Tvyr_uprav final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tvyr_uprav)

public:
    explicit Tvyr_uprav(QWidget *parent);
};

} // namespace denovka
