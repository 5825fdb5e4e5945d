#pragma once

#include <QDialog>

namespace denovka {

// Renaming a user skin.
class TForm7 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm7)

public:
    explicit TForm7(QWidget *parent);
};

} // namespace denovka
