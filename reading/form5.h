#pragma once

#include "app/vbform.h"

namespace tavrel {

class Form5 : public VbForm {
    Q_OBJECT
public:
    explicit Form5(TavrelApp &app);

public slots:
    void Form_Load();
};

} // namespace tavrel
