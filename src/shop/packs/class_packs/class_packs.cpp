#include "shop/packs/class_packs/class_packs.h"
