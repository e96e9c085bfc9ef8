// tapelist-std: listings in Intel-style KR580 mnemonics.
#include "driver/run.h"

int main(int argc, char** argv) {
    return tapelist::runProgram({"tapelist-std", tapelist::kKr580Dialect}, argc, argv);
}
