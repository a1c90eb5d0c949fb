// Holds the vision layer until its first real source arrives.
namespace vostrani::vision_layer {}
