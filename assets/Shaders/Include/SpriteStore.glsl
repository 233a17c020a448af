// A sprite's vectors start as (-10000, -10000, 10000, 10000), which stands for "not set".

float OrZero(float value) {
    return abs(value) < 9999.0 ? value : 0.0;
}

vec4 OrZero(vec4 value) {
    return value * vec4(lessThan(abs(value), vec4(9999.0)));
}
