// Holds the app layer until its first real source arrives.
namespace vostrani::app_layer {}
