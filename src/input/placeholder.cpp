// Holds the input layer until its first real source arrives.
namespace vostrani::input_layer {}
