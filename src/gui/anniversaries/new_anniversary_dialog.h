#pragma once

#include <QDialog>

namespace denovka {

// Creating an anniversary.
class Tnove_vyr final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Tnove_vyr)

public:
    explicit Tnove_vyr(QWidget *parent);
};

} // namespace denovka
