import com.vantoworks.Calls;
import com.vantoworks.engine.NativeGame;
import com.vantoworks.library.AdMobBannerWrapper;
import com.vantoworks.wrapper.CreativeWrapper;
import java.util.List;

/** A small Java host. Arguments: the game's library, the probe library, a writable folder. */
public class JavaHostTest {
    /** Calls bridge functions from native code, and tells what they answered. */
    static native byte[] probe();

    static void expect(Object actual, Object expected) {
        if (!actual.equals(expected)) throw new AssertionError("expected " + expected + ", got " + actual);
    }

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        System.load(arguments[1]);

        expect(NativeGame.start(arguments[2]), true);
        long deadline = System.nanoTime() + 90_000_000_000L;
        while (!Calls.seen.contains("logScreen Scene02Menu") && System.nanoTime() < deadline) {
            expect(NativeGame.frame(), true);
        }
        expect(Calls.seen, List.of("logScreen SceneSplash", "hideBanner", "logScreen Scene01Loading",
                                   "logScreen Scene02Menu", "hideBanner"));

        Calls.seen.clear();
        Thread network = new Thread(() -> {
            AdMobBannerWrapper.onBannerLoaded();
            AdMobBannerWrapper.onBannerNotLoaded();
            CreativeWrapper.onCopyFileToSDSuccess(null);
        });
        network.start();
        network.join();
        expect(Calls.seen, List.of("hideBanner", "hideBanner"));

        Calls.seen.clear();
        expect(new String(probe(), "UTF-8"),
               "online=true sdk=33 echo=\uD83C\uDF66 \uD83C\uDF69 null= thrown= mismatched=false");
        expect(Calls.seen, List.of("showToast kue \uD83C\uDF82 1"));

        NativeGame.setInBackground(true);
        expect(NativeGame.frame(), true);
        NativeGame.setInBackground(false);
        NativeGame.stop();
        expect(NativeGame.frame(), false);
        System.out.println("The Java host is content.");
    }
}
