// The layers of the reset-order check's test tree, in a wrong order.
#pragma once

enum class ResetLayer {
    Platform,
    Oben,
    Unten,
};
