#pragma once

#include "app/vbform.h"

namespace tavrel {

class Form6 : public VbForm {
    Q_OBJECT
public:
    explicit Form6(TavrelApp &app);

public slots:
    void Form_Load();
};

} // namespace tavrel
