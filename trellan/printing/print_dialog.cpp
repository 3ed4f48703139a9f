#include "trellan/printing/print_dialog.h"
