#pragma once

#include <QDialog>

namespace denovka {

// The help window.
class Thelp final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Thelp)

public:
    explicit Thelp(QWidget *parent);
};

} // namespace denovka
