#pragma once

// Spacing and size of a title/value block.
struct NodeTextOptions {
    float lrPadding = 10;                         // between a title and its value
    float udPadding = 6;                          // between rows
    float fontSize = 28;
};
