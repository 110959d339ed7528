#pragma once

#include "app/vbform.h"

namespace tavrel {

class inf : public VbForm {
    Q_OBJECT
public:
    explicit inf(TavrelApp &app);

public slots:
    void Form_Load();
};

} // namespace tavrel
