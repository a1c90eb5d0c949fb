// The library that the library test loads by path and binds a function of.
extern "C" __declspec(dllexport) int vostrani_sample_add(int a, int b) { return a + b; }
