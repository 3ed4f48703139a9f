#include "trellan/printing/cost_print_dialog.h"
