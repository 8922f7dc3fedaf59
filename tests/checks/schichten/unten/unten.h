// The lower library of the layer check's test tree.
#pragma once

int unten();
