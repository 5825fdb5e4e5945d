#pragma once

#include <QDialog>

namespace denovka {

// The information window of one anniversary.
class Thint_vyr final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thint_vyr)

public:
    explicit Thint_vyr(QWidget *parent);
};

} // namespace denovka
