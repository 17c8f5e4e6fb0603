// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest C++ program, built as wem-cli is: what starting any process of ours costs.

int main() {
    return 0;
}
