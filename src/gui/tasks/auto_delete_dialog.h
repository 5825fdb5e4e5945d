#pragma once

#include <QDialog>

namespace denovka {

// Settings of the automatic deletion of old records.
class TForm5 final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm5)

public:
    explicit TForm5(QWidget *parent);
};

} // namespace denovka
