#pragma once

#include "app/vbform.h"

namespace tavrel {

class Form1 : public VbForm {
    Q_OBJECT
public:
    explicit Form1(TavrelApp &app);

public slots:
    void Form_Load();
};

} // namespace tavrel
