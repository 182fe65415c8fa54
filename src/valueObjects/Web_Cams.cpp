#include "valueObjects/Web_Cams.h"
