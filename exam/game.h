#pragma once

#include "app/vbform.h"

namespace tavrel {

class game : public VbForm {
    Q_OBJECT
public:
    explicit game(TavrelApp &app);

public slots:
    void Form_Load();
};

} // namespace tavrel
