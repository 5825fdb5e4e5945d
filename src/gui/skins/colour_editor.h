#pragma once

#include <QDialog>

namespace denovka {

// The colour editor of a skin.
class TFbarvy final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFbarvy)

public:
    explicit TFbarvy(QWidget *parent);
};

} // namespace denovka
