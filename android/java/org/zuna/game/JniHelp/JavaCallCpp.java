package org.zuna.game.JniHelp;

/** Calls from the app into the game library. Make them on the game's GL thread. */
public final class JavaCallCpp {
    static {
        System.loadLibrary("zuna");
    }

    private JavaCallCpp() {}

    /** Hands the game the device id, once at start-up. */
    public static native void passDevicesInfo(String deviceId);

    /** Quits the game (after the player confirmed the exit dialog). */
    public static native void exitGame();
}
