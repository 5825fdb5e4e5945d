#pragma once

#include <QDialog>

namespace denovka {

// The manager of the user's own skins.
class TForm6 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm6)

public:
    explicit TForm6(QWidget *parent);
};

} // namespace denovka
