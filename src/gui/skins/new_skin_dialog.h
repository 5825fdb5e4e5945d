#pragma once

#include <QDialog>

namespace denovka {

// Naming a new user skin.
class TForm8 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm8)

public:
    explicit TForm8(QWidget *parent);
};

} // namespace denovka
