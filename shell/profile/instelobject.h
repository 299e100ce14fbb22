#pragma once
// One settings profile. (Filled in with every option.)
class tinstelobject {
public:
    bool selboL_sdn = false;
    bool selbol_kwartned = true;
};
extern tinstelobject* actiefprofiel;
